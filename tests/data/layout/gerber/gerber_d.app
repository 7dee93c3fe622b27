D10             Round           800             800             
D11             Round           600             600             
D12             Round           1000            1000            
D13             Round           400             400             
D14             Round           2000            2000            
D15             Rectangle       2000            1400            
D16             Oval            2000            1400            
D17             Square          2000            2000            
D18                             2000            2000            
D19                             2000            2000            
D70             Round           200             200             
D71             Round           100             100             
D72             Round           1800            1800            
D73             Square          1600            1600            
D74             Rectangle       1000            2000            
D75             Round           0               0               
D76             Oval            1200            2200            
D77             Round           1600            1600            
D78             Rectangle       1600            1000            
D79             Oval            1600            800             
D80             Square          1400            1400            
D81             Oval            1600            1000            
D82                             1600            1600            
D83                             1600            1600            
D84             Rectangle       1000            1600            
D85             Oval            1000            1600            
D86             Rectangle       3000            1600            
D87                             2600            2600            
D88             Round           50              50              
